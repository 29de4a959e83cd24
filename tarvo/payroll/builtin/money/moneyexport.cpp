/*
 * Writes one XML document piece by piece while the people are processed. prepare() opens the root
 * and the list of people, exportPerson adds one complete element per person, and writeFile closes
 * what prepare() left open and saves the content. items() turns a computed item into records of
 * hours, which exportPerson lists as absences or adds up for the pay supplements. The reads share
 * x.query, so each result is used up or copied before the next one starts.
 */
#include "moneyexport.h"

#include "abra/abraexport.h"
#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "pamtargets.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace MoneyExport {

using ItemValues::Item;

// Each record holds the person's number, the date and the hours as "durat"; items 0, 4 and 5 also
// hold "work". An empty list can mean an unknown item, no configured code, no matching day or a
// failed read, and a caller can't tell these apart.
QVariantList items(DeprecatedPamExportsExec &x, int keyCode, int selUid)
{
    QVariantList records;
    if (keyCode < 0 || keyCode > 8)
        return records;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("Money"), keyCode)).toString();
    if (code.isEmpty())
        return records;
    QString sql;
    // SUM without GROUP BY returns one row even when no day matches. Its NULL sums then read as 0,
    // so the caller gets a single record of 0 hours and not an empty list.
    if ((keyCode == 4 || keyCode == 5) && x.advancedOvertime) {
        // The period's paid and cancelled overtime as one record.
        sql = QStringLiteral("SELECT uid, at.date, SUM(saldo_p), SUM(saldo_c) FROM atten at WHERE (at.date >= %1 AND "
                             "at.date < %2) AND (ok > 0) AND (at.uid=%3)");
    } else if (keyCode == 4 || keyCode == 5) {
        // The days' time over: overtime is never negative (the days short of their fund are item 0).
        sql = QStringLiteral("SELECT uid, at.date, diff, 0 FROM atten at WHERE (at.date >= %1 AND at.date < "
                             "%2) AND (diff > 0) AND (ok > 0) AND (at.uid=%3)");
    } else {
        const Item &item = AbraExport::item(keyCode);
        // Item 0 also fetches the worked time, because its absence record shows the hours worked
        // beside the hours missing.
        const QString columns = item.kind == Item::Standby ? QStringLiteral("readBegin, readEnd")
                                : keyCode == 0                ? QStringLiteral("diff, work")
                                                              : QString::fromLatin1(item.column);
        // The first three markers are replaced by themselves, so they are still there for the
        // period and the person further down, while %4 and %5 take the columns and the condition.
        sql = QStringLiteral("SELECT uid, at.date, %4 FROM atten at WHERE (at.date >= %1 AND at.date < %2) AND (%5) AND "
                             "(ok > 0) AND (at.uid=%3) ORDER BY at.date")
                  .arg(QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("%3"), columns,
                       QString::fromLatin1(item.condition));
    }
    // The period's sums are one statement of the person's; the others are read for all selected people.
    // Premium hours and standby by calendar day come from the item reader.
    const bool byItem = !(keyCode == 4 || keyCode == 5)
        && (AbraExport::item(keyCode).kind == Item::Premium || AbraExport::item(keyCode).kind == Item::Standby);
    // There are three ways to read: premium and standby items through the item reader, the summed
    // overtime directly for this person, and the rest through selectForPerson. For that last way
    // the person's condition is changed to %UID and the ORDER BY is cut out, since the order is
    // passed as an argument of its own.
    const bool read = byItem ? ItemValues::selectItem(x, AbraExport::item(keyCode), selUid)
                    : (keyCode == 4 || keyCode == 5) && x.advancedOvertime
                          ? x.exec(sql.arg(x.beginD).arg(x.endD).arg(selUid))
                          : ItemValues::selectForPerson(x, sql.arg(x.beginD).arg(x.endD).replace(QLatin1String("at.uid=%3"), QLatin1String("%UID"))
                                                            .remove(QLatin1String(" ORDER BY at.date")),
                                                        QStringLiteral("at.uid"), selUid, QStringLiteral("at.date"));
    if (!read) {
        qWarning().noquote() << x.query.lastError().text();
        return records;
    }
    while (x.query.next()) {
        QVariantMap r;
        r.insert(QStringLiteral("pid"), x.uid2pidMap.value(x.query.value(0).toUInt()));
        r.insert(QStringLiteral("date"), x.query.value(1).toLongLong());
        double hours;
        // The item reader gives standby hours at position 3, already in hours. The other items
        // have seconds at position 2, and item 0 also drops the sign: -7200 becomes 2 hours.
        if (keyCode == 8)
            hours = x.query.value(3).toDouble(); // whole hours, a standby's days adding up
        else if (keyCode == 0)
            hours = qAbs(x.query.value(2).toDouble()) / 3600.0;
        else
            hours = x.query.value(2).toDouble() / 3600.0;
        r.insert(QStringLiteral("durat"), hours);
        // Column 3 differs by item: worked seconds for item 0, cancelled overtime for items 4 and
        // 5 with advancedOvertime, and a constant 0 for them without it.
        if (keyCode == 0 || keyCode == 4 || keyCode == 5)
            r.insert(QStringLiteral("work"), x.query.value(3).toLongLong());
        records << r;
    }
    return records;
}

namespace {

// An empty list adds up to 0, so a supplement without records still gets its element with a zero
// value.
double sum(const QVariantList &records)
{
    double s = 0;
    for (const QVariant &r : records)
        s += r.toMap().value(QStringLiteral("durat")).toDouble();
    return s;
}

// The seconds are read in local time, so a local midnight gives its own day and not the one
// before.
QString isoDay(qint64 secs)
{
    return QDateTime::fromSecsSinceEpoch(secs).date().toString(Qt::ISODate);
}

} // namespace

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("Money"), QStringLiteral("Money")) {}

QString Writer::fileName() const
{
    return QStringLiteral("Dochadzka-%1%2.XML").arg(x.periodYear, monthText);
}

// MoneyData and SeznamZamestnancu are left open on purpose: the people are written inside them,
// and writeFile closes exactly these two.
void Writer::prepare()
{
    m_w.setAutoFormatting(true);
    m_w.writeStartDocument();
    m_w.writeStartElement(QStringLiteral("MoneyData"));
    m_w.writeStartElement(QStringLiteral("Obdobi"));
    m_w.writeTextElement(QStringLiteral("Mesic"), monthText);
    m_w.writeTextElement(QStringLiteral("Rok"), x.periodYear);
    m_w.writeEndElement();
    m_w.writeStartElement(QStringLiteral("SeznamZamestnancu"));
}

void Writer::exportPerson(int uid)
{
    // Letters or an underscore must come first: "A1" can name an element, "1A" cannot.
    static const QRegularExpression xmlName(QStringLiteral("^[A-Za-z_][A-Za-z0-9._-]*$"));
    const QString pid = payrollId(uid);
    m_w.writeStartElement(QStringLiteral("Zamestnanec"));

    struct Day
    {
        double work;
        int holiday;
        qint64 date;
    };
    // Copied out because the absences read next reuse the query. The list serves twice, to find
    // the worked hours of an absence's day and to add up the period's total.
    QList<Day> days;
    if (ItemValues::selectForPerson(x, QStringLiteral("SELECT work, hid, date FROM atten WHERE date >= %1 AND date < %2 AND %UID")
                                           .arg(x.beginD)
                                           .arg(x.endD),
                                    QStringLiteral("uid"), uid, QStringLiteral("date"))) {
        while (x.query.next())
            days << Day{x.query.value(0).toDouble() / 3600.0, x.query.value(1).toInt(), x.query.value(2).toLongLong()};
    } else {
        qWarning().noquote() << x.query.lastError().text();
    }

    // Hours of codes that name an element, added up over the period. The map is sorted, so the
    // elements come out in the order of their codes.
    QMap<QString, double> codeHours;
    if (!ItemValues::selectForPerson(x,
                                     QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE %1 AND del = 0 AND %UID")
                                         .arg(periodCondition(QStringLiteral("ad.from"))),
                                     QStringLiteral("uid"), uid, QStringLiteral("ad.from"))) {
        // A person without absences would look complete: the export ends without a file.
        qWarning().noquote() << x.query.lastError().text();
        stop(tr("Neprítomnosti pre %1 sa nepodarilo načítať z databázy. \nExport bol zastavený, súbor nebol zapísaný.")
                 .arg(personLabel(uid)));
        return;
    }
    m_w.writeTextElement(QStringLiteral("OsobniCislo"), pid);
    m_w.writeStartElement(QStringLiteral("SeznamNepritomnosti"));
    {
        // size() is -1 when the database driver can't tell the number of rows, and that must not
        // lower the count. The rows are counted before the filter in the loop.
        m_rows += x.query.size() > 0 ? x.query.size() : 0;
        double dayWork = 0, dayHoliday = 0;
        while (x.query.next()) {
            // A work row of a day the month counts no work for.
            if (!x.counted(uid, x.query.value(1).toUInt(), x.query.value(2).toLongLong()))
                continue;
            const QString code = interCode(x.query.value(1).toInt());
            const double hours = x.query.value(3).toDouble() / 3600.0;
            bool number = false;
            const int type = code.toInt(&number);
            // A whole number makes the row an absence of that type, and the number is written
            // without leading zeros: "012" becomes 12. Other codes of two or more characters are
            // added up under their own name, and a shorter one writes nothing.
            if (number) {
                const QDateTime from = QDateTime::fromSecsSinceEpoch(x.query.value(2).toLongLong());
                // The row may start at any hour, while the days are compared by their exact date
                // value, so the start is first taken back to local midnight.
                const qint64 midnight = from.date().startOfDay().toSecsSinceEpoch();
                if (hours > 0) {
                    for (const Day &d : days) {
                        if (d.date == midnight) {
                            dayWork = d.work;
                            dayHoliday = d.holiday > 0 ? 1 : 0;
                        }
                    }
                }
                m_w.writeStartElement(QStringLiteral("Nepritomnost"));
                m_w.writeTextElement(QStringLiteral("Typ"), QString::number(type));
                m_w.writeStartElement(QStringLiteral("Zacatek"));
                m_w.writeTextElement(QStringLiteral("Datum"), isoDay(midnight));
                m_w.writeTextElement(QStringLiteral("OdpracHodin"), ItemValues::fixed2(dayWork));
                m_w.writeEndElement();
                // Start and end show the same day, because each row is written as an absence of
                // its own and rows are not joined into ranges.
                m_w.writeStartElement(QStringLiteral("Konec"));
                m_w.writeTextElement(QStringLiteral("Datum"), isoDay(midnight));
                m_w.writeEndElement();
                m_w.writeTextElement(QStringLiteral("PracHodin"), ItemValues::fixed2(hours));
                m_w.writeTextElement(QStringLiteral("SvatkyHodin"), ItemValues::fixed2(dayHoliday));
                m_w.writeEndElement();
            } else if (code.size() >= 2) {
                // The code names an element of its own; a code that is no XML name is left out.
                if (xmlName.match(code).hasMatch())
                    codeHours[code] += hours;
                else if (!m_badNames.contains(code))
                    m_badNames << code;
            }
        }
    }
    // Days short of their fund are listed as absences too, with this setting as their type; a
    // missing or non-numeric setting gives 0.
    const int absenceType = GlobalSettings::variableGet(QStringLiteral("exportPam.Money.QtwIpse.0")).toInt();
    // The two values have different units: "work" is still in seconds and is divided here, while
    // "durat" was already turned into hours by items().
    for (const QVariant &v : x.getMoneyIpseCode(0, uid)) {
        const QVariantMap r = v.toMap();
        m_w.writeStartElement(QStringLiteral("Nepritomnost"));
        m_w.writeTextElement(QStringLiteral("Typ"), QString::number(absenceType));
        m_w.writeStartElement(QStringLiteral("Zacatek"));
        m_w.writeTextElement(QStringLiteral("Datum"), isoDay(r.value(QStringLiteral("date")).toLongLong()));
        m_w.writeTextElement(QStringLiteral("OdpracHodin"), ItemValues::fixed2(r.value(QStringLiteral("work")).toDouble() / 3600.0));
        m_w.writeEndElement();
        m_w.writeTextElement(QStringLiteral("PracHodin"), ItemValues::fixed2(r.value(QStringLiteral("durat")).toDouble()));
        m_w.writeEndElement();
    }
    m_w.writeEndElement(); // SeznamNepritomnosti

    // Covers all days read for the period, whether or not they have an absence.
    double worked = 0;
    for (const Day &d : days)
        worked += d.work;
    m_w.writeStartElement(QStringLiteral("Odpracovano"));
    m_w.writeTextElement(QStringLiteral("OdpracHodin"), ItemValues::fixed2(worked));
    m_w.writeEndElement();

    // Overtime from item 4 when its setting reads as a whole number of 0 or more, else from item 5.
    const bool item4 = GlobalSettings::variableGet(PamTargets::ipseKey(QStringLiteral("Money"), 4), -1).toInt() >= 0;
    m_w.writeStartElement(QStringLiteral("MzdovePriplatky"));
    // One of the two overtime items is used, not their sum.
    m_w.writeTextElement(QStringLiteral("PrescasHodin"), ItemValues::fixed2(sum(x.getMoneyIpseCode(item4 ? 4 : 5, uid))));
    m_w.writeTextElement(QStringLiteral("SvatkyHodin"), ItemValues::fixed2(sum(x.getMoneyIpseCode(6, uid))));
    // Items 1 and 2 share one element, so their hours are added before they are rounded.
    const double weekend = sum(x.getMoneyIpseCode(1, uid)) + sum(x.getMoneyIpseCode(2, uid));
    m_w.writeTextElement(QStringLiteral("SobotaNedeleHodin"), ItemValues::fixed2(weekend));
    // The elements named by codes stand between the fixed ones, so their place in the document
    // depends on this line's position.
    for (auto it = codeHours.cbegin(); it != codeHours.cend(); ++it)
        m_w.writeTextElement(it.key(), ItemValues::fixed2(it.value()));
    m_w.writeTextElement(QStringLiteral("NocHodin"), ItemValues::fixed2(sum(x.getMoneyIpseCode(3, uid))));
    m_w.writeTextElement(QStringLiteral("PohotovostHodin"), ItemValues::fixed2(sum(x.getMoneyIpseCode(8, uid))));
    m_w.writeEndElement(); // MzdovePriplatky
    m_w.writeEndElement(); // Zamestnanec
}

// Codes skipped as element names are reported after a successful run, each once, since
// exportPerson adds a code only when it is not yet in the list.
QString Writer::doneText() const
{
    QString text = tr("Export prebehol úspešne.");
    if (!m_badNames.isEmpty())
        text += QStringLiteral("\n") +
                tr("Kódy, ktoré nemôžu byť názvom XML prvku, boli vynechané: %1").arg(m_badNames.join(QStringLiteral(", ")));
    return text;
}

bool Writer::writeFile(const QString &path, QString *error, QStringList *)
{
    // Closing works from the inside out, so each person's element must already be closed;
    // otherwise these calls would end the wrong elements.
    m_w.writeEndElement(); // SeznamZamestnancu
    m_w.writeEndElement(); // MoneyData
    m_w.writeEndDocument();
    // Saving comes after the end of the document, so that the content includes the closing tags.
    // The result and the error text go straight back to the caller.
    return save(path, m_content, error);
}

} // namespace MoneyExport
