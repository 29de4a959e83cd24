/*
 * Gathers a person's interruptions and computed items as ";"-separated lines and later turns them
 * into an XML document. exportPerson() adds a line per counted row with a code, then passes
 * keyCodes 0 to 8 to x.getKlemtaIpseCode(); items() adds the lines of one computed item, with
 * definitions and hours from AbraExport. writeFile() splits the lines in x.exportList again, so
 * the field order in line() and the indexes in writeFile() must change together.
 */
#include "klemtaexport.h"

#include "abra/abraexport.h"
#include "deprecatedpamexportsexec.h"
#include "pamtargets.h"

#include <QSqlError>
#include <QXmlStreamWriter>
#include <QtDebug>

namespace KlemtaExport {

namespace {

QString line(DeprecatedPamExportsExec &x, const QString &pid, qint64 day, const QString &code, double hours)
{
    // The fields are id, day, code and hours, numbered 0 to 3 when split. The time part is fixed
    // at midnight, so only the date varies.
    return QStringLiteral("%1;%2;%3;%4")
        .arg(x.field(pid), ItemValues::day(day, QStringLiteral("yyyyMMdd")) + QStringLiteral(" 00:00:00:000"),
             x.field(code), ItemValues::fixed2(hours));
}

} // namespace

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid)
{
    if (keyCode < 0 || keyCode > 8)
        return;
    const QString code = x.itemCodes.value(PamTargets::ipseKey(QStringLiteral("KLEMTA"), keyCode)).toString();
    const ItemValues::Item &item = AbraExport::item(keyCode); // the same days and values
    if (code.isEmpty() || !ItemValues::selectItem(x, item, selUid))
        return;
    // Each selected row gives its own line, with no summing and no test for zero hours. The id is
    // looked up from the uid in the row.
    while (x.query.next())
        x.exportList << line(x, x.uid2pidMap.value(x.query.value(0).toUInt()), x.query.value(1).toLongLong(), code,
                             AbraExport::itemHours(x, item));
}

Writer::Writer(DeprecatedPamExportsExec &x) : BuiltinWriter(x, QStringLiteral("KLEMTA"), QStringLiteral("KLEMTA"))
{
    // Must stay ";", the character line() puts between fields and writeFile() splits at.
    x.separator = QStringLiteral(";");
}

QString Writer::fileName() const
{
    return QStringLiteral("Klemta-%1%2.XML").arg(x.periodYear, monthText);
}

void Writer::exportPerson(int uid)
{
    const QString pid = payrollId(uid);
    // The loop reads by position: 1 is iid, 2 the start and 3 the duration in seconds. A duration
    // of 27000 is written as 7.5 hours.
    if (!ItemValues::selectForPerson(x, QStringLiteral("SELECT uid, iid, ad.from, duration FROM atten_data ad WHERE %1 AND del = 0 AND %UID").arg(periodCondition(QStringLiteral("ad.from"))),
                                     QStringLiteral("uid"), uid, QStringLiteral("ad.from"))) {
        qWarning().noquote() << x.query.lastError().text();
    } else {
        while (x.query.next()) {
            // A work row of a day the month counts no work for.
            if (!x.counted(uid, x.query.value(1).toUInt(), x.query.value(2).toLongLong()))
                continue;
            // A type without a code is left out.
            const QString code = interCode(x.query.value(1).toInt());
            if (!code.isEmpty())
                x.exportList << line(x, pid, x.query.value(2).toLongLong(), code, x.query.value(3).toDouble() / 3600.0);
        }
    }
    for (int keyCode = 0; keyCode <= 8; ++keyCode)
        x.getKlemtaIpseCode(keyCode, uid);
}

bool Writer::writeFile(const QString &path, QString *error, QStringList *)
{
    // The whole document is built in memory and handed to save() in one piece, whose result is
    // returned.
    QByteArray content;
    QXmlStreamWriter w(&content);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("TabPredzp"));
    w.writeStartElement(QStringLiteral("Obdobi"));
    w.writeTextElement(QStringLiteral("Rok"), x.periodYear);
    w.writeTextElement(QStringLiteral("Mesic"), QString::number(x.periodMonth));
    w.writeEndElement();
    // Writes an empty element marked with the attribute null set to 1. The attribute has to follow
    // directly, because QXmlStreamWriter accepts attributes only right after an element is opened.
    auto nullElement = [&](const QString &name) {
        w.writeEmptyElement(name);
        w.writeAttribute(QStringLiteral("null"), QStringLiteral("1"));
    };
    for (const QString &l : qAsConst(x.exportList)) {
        const QStringList f = l.split(QLatin1Char(';'));
        w.writeStartElement(QStringLiteral("Predzp"));
        // Pads the id with zeros to six characters, so 17 becomes 000017; a longer id is not cut.
        w.writeTextElement(QStringLiteral("Cislo"), f.value(0).rightJustified(6, QLatin1Char('0')));
        w.writeTextElement(QStringLiteral("CisloMS"), f.value(2));
        w.writeTextElement(QStringLiteral("Hodiny"), f.value(3));
        w.writeTextElement(QStringLiteral("Koruny"), QStringLiteral("0.00"));
        w.writeTextElement(QStringLiteral("Dny"), QStringLiteral("0.00"));
        w.writeTextElement(QStringLiteral("Sazba"), QStringLiteral("0.00"));
        w.writeTextElement(QStringLiteral("TypSazby"), QStringLiteral("0"));
        w.writeTextElement(QStringLiteral("Procento"), QStringLiteral("0"));
        // A line covers a single day, so start and end take the same field.
        w.writeTextElement(QStringLiteral("DatumOd"), f.value(1));
        w.writeTextElement(QStringLiteral("DatumDo"), f.value(1));
        nullElement(QStringLiteral("DochazkaOd"));
        nullElement(QStringLiteral("DochazkaDo"));
        w.writeTextElement(QStringLiteral("DnyKal"), QStringLiteral("0"));
        // These elements have no source in the lines and are written as null, in this order.
        for (const char *name : {"Utvar", "CisloZakazky", "NakladovyOkruh", "IdVozidlo", "EvCislo", "SPZZobraz"})
            nullElement(QLatin1String(name));
        w.writeTextElement(QStringLiteral("Nasobitel"), QStringLiteral("0.00"));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return save(path, content, error);
}

} // namespace KlemtaExport
